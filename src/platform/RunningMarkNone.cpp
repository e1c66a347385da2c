/*
 * No mutex exists here, so construction and destruction do nothing.
 */
#include "platform/RunningMark.h"

namespace quornel {

RunningMark::RunningMark() = default;

RunningMark::~RunningMark() = default;

} // namespace quornel
