#include "backup/ZipModule.h"

extern "C" __attribute__((visibility("default"))) const quornel::ZipFunctions* quornel_zip_functions()
{
    static const quornel::ZipFunctions functions{&quornel::PackIntoZip, &quornel::UnpackZip};
    return &functions;
}
