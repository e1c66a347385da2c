#include "find/FindModule.h"

extern "C" __attribute__((visibility("default"))) const quornel::find::FindFunctions* quornel_find_functions()
{
    static const quornel::find::FindFunctions functions{&quornel::find::SystemHttpFetcher,
                                                        &quornel::find::SystemKeyStore};
    return &functions;
}
