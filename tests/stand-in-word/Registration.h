// The stand-in's registration: the ProgID "Word.Application" names the stand-in's own class,
// whose local server is this program, so CLSIDFromProgID and
// CoCreateInstance("Word.Application") reach it as they would reach Word. Per user
// (HKCU\Software\Classes) as a writer's own programs register; for all users
// (HKLM\Software\Classes) where the per-user classes are not read: wine's
// HKEY_CLASSES_ROOT is the machine's classes alone.
#pragma once

#include <guiddef.h>

#include <filesystem>
#include <string>

namespace zeloran::standin {

// The stand-in's class: a GUID of its own, never Word's.
extern const CLSID kStandInClass;

enum class Scope { User, Machine };

// Empty on success, else what failed.
std::string registerServer(const std::filesystem::path& program, Scope scope);
// Removes the class, and the ProgID while it names the stand-in's class (a real Word's
// registration is left alone). Nothing registered is no failure.
std::string unregisterServer(Scope scope);

}  // namespace zeloran::standin
