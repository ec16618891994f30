// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/text_locale.h"

#include <langinfo.h>
#include <locale.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

bool HasLocale(const std::string& name) {
    locale_t locale = newlocale(LC_CTYPE_MASK, name.c_str(), nullptr);
    if (locale == nullptr) return false;
    freelocale(locale);
    return true;
}

}  // namespace

void UseUtf8Characters() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    // A locale that is not installed leaves the program in C as it is.
    std::string name = chosen == nullptr ? "C" : chosen;
    const char* codeset = nl_langinfo(CODESET);
    const bool utf8 = strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
    std::setlocale(LC_CTYPE, "C");
    if (utf8) return;
    // The same language and country; only the character set changes.
    name = name.substr(0, name.find_first_of(".@")) + ".UTF-8";
    if (!HasLocale(name)) name = "C.UTF-8";
    if (!HasLocale(name)) return;
    // LC_ALL outweighs LC_CTYPE wherever it is set.
    const char* all = std::getenv("LC_ALL");
    setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", name.c_str(), 1);
}
