#pragma once

namespace quornel {

// Makes standard output and standard error write their bytes unchanged: on
// Windows a text-mode stream turns each "\n" into "\r\n", so that scripts
// would read other bytes than on Linux. Does nothing elsewhere. Call it before
// anything is written.
void WriteStandardStreamsUnchanged();

} // namespace quornel
