#include "cli/Cli.h"

namespace quornel::cli {

void RegisterImportOperations(OperationTable&)
{
}

} // namespace quornel::cli
