#include "platform/UserLanguage.h"

namespace quornel {

// The environment is all there is.
std::string SystemUserLanguage()
{
    return {};
}

} // namespace quornel
