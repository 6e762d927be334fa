// The engine's UTF-16 text and Qt's strings hold the same code units: conversion is a copy.
#pragma once

#include <QString>
#include <filesystem>

#include "core/Text.h"

namespace zeloran {

inline QString toQString(const Text& text) { return QString::fromStdU16String(text); }
inline Text fromQString(const QString& text) { return text.toStdU16String(); }

// A file name as Qt takes it, from the path's native form: UTF-16 on Windows (the narrow form
// there is the ANSI code page, which loses Arabic), UTF-8 bytes elsewhere.
inline QString pathToQString(const std::filesystem::path& file) {
#ifdef _WIN32
  return QString::fromStdWString(file.native());
#else
  return QString::fromStdString(file.native());
#endif
}

}  // namespace zeloran
