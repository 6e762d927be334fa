// The engine's UTF-16 text and Qt's strings hold the same code units: conversion is a copy.
#pragma once

#include <QString>

#include "app/Text.h"

namespace zeloran {

inline QString toQString(const Text& text) { return QString::fromStdU16String(text); }
inline Text fromQString(const QString& text) { return text.toStdU16String(); }

}  // namespace zeloran
