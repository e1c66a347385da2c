/*
 * Packs one file into a zip archive held wholly in memory. The file and any existing archive are
 * read whole. libzip opens the archive bytes from a buffer source with ZIP_CREATE, adds or
 * replaces the entry, and on zip_close writes the new archive back into that same source. The
 * bytes are then read out of the source and written over the archive path in one step, so every
 * failure before that returns 0 and leaves the archive file untouched. Errors from the system and
 * from libzip both become ZipErrorReports for the caller's handler.
 */
#include "backup/ZipPack.h"

#include "common/Translate.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"
#include "platform/Paths.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <zip.h>

namespace quornel {

namespace {

// The content and the stat fields the entry keeps: mtime becomes the zip date and the exact
// timestamp, and mode becomes the Unix external attributes.
struct LoadedFile {
    std::string data;
    time_t mtime = 0;
    unsigned mode = 0;
};

// Reads a whole regular file; returns 0 or the system's error number.
int LoadFile(const std::string& path, LoadedFile& file)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno;
    // stat follows links, so a link to a regular file is read. A directory gives EISDIR, and any
    // other kind of file gives EINVAL.
    if ((st.st_mode & S_IFMT) != S_IFREG)
        return (st.st_mode & S_IFMT) == S_IFDIR ? EISDIR : EINVAL;
    file.mtime = st.st_mtime;
    file.mode = static_cast<unsigned>(st.st_mode);
    return ReadWholeFile(path, file.data);
}

ZipErrorReport FromZip(const std::string& fileName, const std::string& additional, zip_error_t* error)
{
    return {fileName, additional, zip_error_code_zip(error), zip_error_strerror(error)};
}

ZipErrorReport FromSystem(const std::string& fileName, const std::string& additional, int error)
{
    return {fileName, additional, error, SystemErrorText(error)};
}

// The bytes of an archive that libzip has written into a buffer source.
bool SourceBytes(zip_source_t* source, std::string& bytes)
{
    zip_stat_t st;
    zip_stat_init(&st);
    // The size must be known before the source is opened for reading; an unknown size, a failed
    // open or a short read all count as failure.
    if (zip_source_stat(source, &st) < 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(source) < 0)
        return false;
    bytes.resize(st.size);
    const zip_int64_t n = zip_source_read(source, bytes.data(), st.size);
    zip_source_close(source);
    return n == static_cast<zip_int64_t>(st.size);
}

// The extended timestamp field (0x5455) with the modification time: zip's own
// dates are local times in steps of two seconds, this one is exact.
bool SetExactTime(zip_t* za, zip_uint64_t index, time_t mtime)
{
    // An entry replaced in an existing archive may still carry the old one.
    zip_file_extra_field_delete_by_id(za, index, 0x5455, ZIP_EXTRA_FIELD_ALL, ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
    const auto seconds = static_cast<zip_uint32_t>(mtime);
    // A flags byte of 1 (modification time present) is followed by the seconds, least significant
    // byte first: 0x01020304 is stored as 04 03 02 01.
    const zip_uint8_t field[5] = {1, static_cast<zip_uint8_t>(seconds), static_cast<zip_uint8_t>(seconds >> 8),
                                  static_cast<zip_uint8_t>(seconds >> 16), static_cast<zip_uint8_t>(seconds >> 24)};
    return zip_file_extra_field_set(za, index, 0x5455, ZIP_EXTRA_FIELD_NEW, field, sizeof field, ZIP_FL_LOCAL | ZIP_FL_CENTRAL) == 0;
}

} // namespace

int PackIntoZip(const std::string& archivePath, const std::string& filePath, const ZipErrorHandler& onError)
{
    LoadedFile file;
    if (const int error = LoadFile(filePath, file)) {
        onError(FromSystem(filePath, Tr("backup", "file not packed"), error));
        return 0;
    }
    LoadedFile existing;
    std::error_code ec;
    // When the archive is absent, or exists() fails and sets ec, existing.data stays empty and the
    // archive is opened from an empty buffer.
    if (std::filesystem::exists(archivePath, ec)) {
        if (const int error = LoadFile(archivePath, existing)) {
            onError(FromSystem(archivePath, Tr("backup", "cannot read the existing archive"), error));
            return 0;
        }
    }

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archiveSource = zip_source_buffer_create(existing.data.data(), existing.data.size(), 0, &error);
    // When opening fails, the buffer source is still freed here, below.
    zip_t* za = archiveSource ? zip_open_from_source(archiveSource, ZIP_CREATE, &error) : nullptr;
    if (!za) {
        onError(FromZip(archivePath, Tr("backup", "cannot open the archive"), &error));
        zip_error_fini(&error);
        if (archiveSource)
            zip_source_free(archiveSource);
        return 0;
    }
    zip_error_fini(&error);
    // Keeps the buffer alive past zip_close, which writes the new archive into it.
    zip_source_keep(archiveSource);

    const std::string name = TextOf(PathOf(filePath).filename());
    // Freep 0: file.data keeps its bytes and must outlive zip_close, which reads them.
    zip_source_t* fileSource = zip_source_buffer(za, file.data.data(), file.data.size(), 0);
    const zip_int64_t index = fileSource ? zip_file_add(za, name.c_str(), fileSource, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        // A failed zip_file_add leaves the source to the caller, so it is freed here.
        if (fileSource)
            zip_source_free(fileSource);
        onError(FromZip(filePath, Tr("backup", "file not packed"), zip_get_error(za)));
        zip_discard(za);
        zip_source_free(archiveSource);
        return 0;
    }
    const auto idx = static_cast<zip_uint64_t>(index);
    // Failures here are reported, but the archive is still written. The exact timestamp is set
    // only for 0 to 0x7fffffff seconds, so earlier or later dates keep only the two-second date.
    // Permissions take the upper 16 bits: mode 0100644 becomes 0x81A40000.
    if (zip_set_file_compression(za, idx, ZIP_CM_DEFLATE, 9) < 0 || zip_file_set_mtime(za, idx, file.mtime, 0) < 0 ||
        (file.mtime >= 0 && file.mtime <= 0x7fffffff && !SetExactTime(za, idx, file.mtime)) ||
        zip_file_set_external_attributes(za, idx, 0, ZIP_OPSYS_UNIX, static_cast<zip_uint32_t>(file.mode) << 16) < 0)
        onError(FromZip(filePath, Tr("backup", "cannot set the entry's properties"), zip_get_error(za)));

    // On failure za is still open and is discarded; on success the new archive now lies in
    // archiveSource, which zip_source_keep kept alive.
    if (zip_close(za) < 0) {
        onError(FromZip(archivePath, Tr("backup", "archive not written"), zip_get_error(za)));
        zip_discard(za);
        zip_source_free(archiveSource);
        return 0;
    }
    std::string bytes;
    // Reading the source back yields the whole new archive, with the entries that were already
    // there.
    const bool complete = SourceBytes(archiveSource, bytes);
    if (!complete) {
        // The error is taken from the source before it is freed on the next line.
        zip_error_t* sourceError = zip_source_error(archiveSource);
        onError(FromZip(archivePath, Tr("backup", "archive not written"), sourceError));
    }
    zip_source_free(archiveSource);
    if (!complete)
        return 0;
    try {
        AtomicWriteFile(archivePath, bytes);
    } catch (const FileWriteError& e) {
        // The write's system error number goes into the report, and nothing counts as packed.
        onError(FromSystem(archivePath, Tr("backup", "archive not written"), e.error()));
        return 0;
    }
    return 1;
}

} // namespace quornel
