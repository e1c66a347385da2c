#include "cli/Cli.h"

namespace quornel::cli {

void RegisterClipboardOperations(OperationTable&)
{
}

} // namespace quornel::cli
