/*
 * Exports the module's single entry point, a table of its packing, unpacking and translator
 * functions.
 */
#include "backup/ZipModule.h"
#include "platform/ProgramModule.h"

extern "C" QUORNEL_MODULE_ENTRY const quornel::ZipFunctions* quornel_zip_functions()
{
    static const quornel::ZipFunctions functions{&quornel::PackIntoZip, &quornel::UnpackZip, &quornel::SetTranslator};
    return &functions;
}
