/*
 * Exports the find module's one entry point: a table, built once, of its fetcher, keyring and
 * translator functions.
 */
#include "find/FindModule.h"
#include "platform/ProgramModule.h"

extern "C" QUORNEL_MODULE_ENTRY const quornel::find::FindFunctions* quornel_find_functions()
{
    static const quornel::find::FindFunctions functions{&quornel::find::SystemHttpFetcher, &quornel::find::SystemKeyStore,
                                                        &quornel::SetTranslator};
    return &functions;
}
