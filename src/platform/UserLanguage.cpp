/*
 * Takes the user's language from the first locale variable that is set and not empty, else from
 * the system.
 */
#include "platform/UserLanguage.h"

#include <cstdlib>

namespace quornel {

std::string UserLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return SystemUserLanguage();
}

} // namespace quornel
