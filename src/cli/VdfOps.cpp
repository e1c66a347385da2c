#include "cli/Cli.h"

namespace quornel::cli {

// Adds no operations to the table it is given.
void RegisterVdfOperations(OperationTable&)
{
}

} // namespace quornel::cli
