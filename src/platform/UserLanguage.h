#pragma once

#include <string>

namespace quornel {

// The user's language as the system names it ("ru_RU.UTF-8", "pt-BR"): the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, else
// SystemUserLanguage; empty when nothing says.
std::string UserLanguage();

// The language of the user's interface where the system keeps one apart from
// the environment (Windows: "ru-RU"); empty elsewhere.
std::string SystemUserLanguage();

} // namespace quornel
