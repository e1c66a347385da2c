#pragma once

#include <cstdlib> // defines __GLIBC__ on glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <benchmark/benchmark.h>

namespace quornel::bench {

// Hands freed memory back to the system before an iteration, so that every
// size pays for fresh memory as a user's single command does; otherwise small
// sizes reuse warm heap memory while a million rows never can, and the
// complexity fit mistakes that for superlinear growth.
inline void StartCold(benchmark::State& state)
{
#ifdef __GLIBC__
    state.PauseTiming();
    ::malloc_trim(0);
    state.ResumeTiming();
#else
    (void)state;
#endif
}

} // namespace quornel::bench
