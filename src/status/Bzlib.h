#pragma once

// bzip2's header, as every file that unpacks or packs a compressed reply
// takes it. On Windows bzlib.h includes <windows.h>: only its core (so that
// Asio's winsock2.h can follow), and without the min and max macros.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#endif
#include <bzlib.h>
