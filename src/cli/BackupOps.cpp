#include "cli/Cli.h"

namespace quornel::cli {

void RegisterBackupOperations(OperationTable&)
{
}

} // namespace quornel::cli
