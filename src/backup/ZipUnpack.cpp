#include "backup/ZipUnpack.h"

#include "common/Translate.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"
#include "platform/Paths.h"

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace quornel {

namespace fs = std::filesystem;

namespace {

constexpr size_t BlockSize = 1 << 16;

struct ReaderFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriterFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderFree>;
using Writer = std::unique_ptr<archive, WriterFree>;

ZipErrorReport FromArchive(archive* a, const std::string& fileName, const std::string& additional)
{
    const char* text = archive_error_string(a);
    return {fileName, additional, archive_errno(a), text ? text : ""};
}

ZipErrorReport FromSystem(const std::string& fileName, const std::string& additional, int error)
{
    return {fileName, additional, error, SystemErrorText(error)};
}

Reader NewReader(bool streamable)
{
    Reader reader(archive_read_new());
    if (streamable)
        archive_read_support_format_zip_streamable(reader.get());
    else
        archive_read_support_format_zip_seekable(reader.get());
    return reader;
}

bool StartsWithLocalHeader(const std::string& path)
{
    const FileHandle in(std::fopen(path.c_str(), "rb"));
    if (!in)
        return false;
    char head[4] = {};
    return std::fread(head, 1, 4, in.get()) == 4 && std::memcmp(head, "PK\3\4", 4) == 0;
}

bool IsDriveLetter(const std::string& part)
{
    return part.size() >= 2 && part[1] == ':' && ((part[0] >= 'A' && part[0] <= 'Z') || (part[0] >= 'a' && part[0] <= 'z'));
}

// True when a stored path, read with "/" or "\" as separator, stays below the
// target directory: not absolute, no drive letter, no "..".
bool StaysInside(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || IsDriveLetter(name))
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == ".." || IsDriveLetter(part))
            return false;
        start = end + 1;
    }
    return true;
}

class Unpacker final {
public:
    Unpacker(archive* reader, archive* writer, fs::path target, bool recovering, const ZipErrorHandler& onError)
        : reader_(reader), writer_(writer), target_(std::move(target)), recovering_(recovering), onError_(onError)
    {
    }

    int Run()
    {
        for (;;) {
            archive_entry* entry = nullptr;
            const int status = archive_read_next_header(reader_, &entry);
            if (status == ARCHIVE_EOF)
                break;
            if (status < ARCHIVE_WARN || !entry) {
                // Walking local headers, the reader meets the missing central
                // directory as a failure without any text: that is the end.
                if (recovering_ && archive_errno(reader_) == 0 && !archive_error_string(reader_))
                    break;
                onError_(FromArchive(reader_, EntryName(entry), Tr("backup", "cannot read the entry")));
                if (status == ARCHIVE_FATAL)
                    break;
                continue;
            }
            if (status == ARCHIVE_WARN)
                onError_(FromArchive(reader_, EntryName(entry), Tr("backup", "entry read with a warning")));
            if (!Extract(entry))
                break;
        }
        return written_;
    }

private:
    static std::string EntryName(archive_entry* entry)
    {
        const char* name = entry ? archive_entry_pathname(entry) : nullptr;
        return name ? name : "";
    }

    void Refuse(const std::string& name, int error, const std::string& why)
    {
        onError_(FromSystem(name, why, error));
        archive_read_data_skip(reader_);
    }

    // Returns false when reading the archive cannot go on.
    bool Extract(archive_entry* entry)
    {
        const std::string name = EntryName(entry);
        if (!StaysInside(name)) {
            Refuse(name, EPERM, Tr("backup", "entry outside the target directory refused"));
            return true;
        }
        const auto type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR)) {
            Refuse(name, EPERM, Tr("backup", "links and special files are not restored"));
            return true;
        }
        if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > 0 &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) > RestoreSizeLimit - total_) {
            Refuse(name, EFBIG, Tr("backup", "archive too large to restore"));
            return true;
        }

        // The whole content is read and checked before anything is written, so
        // a damaged entry never replaces a good file.
        std::vector<std::string> blocks;
        std::uint64_t size = 0;
        for (;;) {
            std::string block(BlockSize, '\0');
            const la_ssize_t n = archive_read_data(reader_, block.data(), block.size());
            if (n == 0)
                break;
            if (n < 0) {
                onError_(FromArchive(reader_, name, Tr("backup", "entry not restored")));
                return n != ARCHIVE_FATAL;
            }
            size += static_cast<std::uint64_t>(n);
            if (size > RestoreSizeLimit - total_) {
                Refuse(name, EFBIG, Tr("backup", "archive too large to restore"));
                return true;
            }
            block.resize(static_cast<size_t>(n));
            blocks.push_back(std::move(block));
        }

        archive_entry_set_perm(entry, archive_entry_perm(entry) & 0777);
        std::string relative = name;
        for (char& c : relative) {
            if (c == '\\')
                c = '/';
        }
        // The name stays inside (checked above), so joined to the target it
        // names a place below the target.
        const std::string path = TextOf(target_ / PathOf(relative));
        if (type != AE_IFREG) {
            archive_entry_set_pathname(entry, path.c_str());
            if (Written(archive_write_header(writer_, entry), name))
                Written(archive_write_finish_entry(writer_), name);
            return true;
        }

        // libarchive renames even a partly written file over the old one (a
        // full disk, say), so a file is staged under a name of its own in the
        // same folder and put in place only once it is complete.
        const std::string staging = StagingName(path);
        archive_entry_set_pathname(entry, staging.c_str());
        if (!Written(archive_write_header(writer_, entry), name))
            return true; // refused before anything was created
        bool complete = true;
        for (size_t i = 0; complete && i < blocks.size(); ++i) {
            if (archive_write_data(writer_, blocks[i].data(), blocks[i].size()) < 0)
                complete = Written(ARCHIVE_FAILED, name);
        }
        if (complete)
            complete = Written(archive_write_finish_entry(writer_), name);
        else
            archive_write_finish_entry(writer_);
        std::error_code ec;
        if (complete) {
#ifdef _WIN32
            // Windows will not replace a read-only file.
            if (fs::exists(PathOf(path), ec))
                fs::permissions(PathOf(path), fs::perms::owner_write, fs::perm_options::add, ec);
#endif
            fs::rename(PathOf(staging), PathOf(path), ec);
            if (ec)
                onError_(FromSystem(name, Tr("backup", "entry not restored"), ec.value()));
        }
        if (!complete || ec) {
            fs::remove(PathOf(staging), ec);
            return true;
        }
        total_ += size;
        ++written_;
        return true;
    }

    // Reports a failed or half-successful step of the writer; true when the entry is still good.
    bool Written(int status, const std::string& name)
    {
        if (status == ARCHIVE_OK)
            return true;
        onError_(FromArchive(writer_, name, status == ARCHIVE_WARN ? Tr("backup", "entry restored with a warning") : Tr("backup", "entry not restored")));
        return status == ARCHIVE_WARN;
    }

    std::string StagingName(const std::string& path)
    {
        return path + ".quornel-" + std::to_string(random_()) + ".part";
    }

    archive* reader_;
    archive* writer_;
    fs::path target_;
    bool recovering_;
    const ZipErrorHandler& onError_;
    std::uint64_t total_ = 0;
    int written_ = 0;
    std::random_device random_;
};

} // namespace

int UnpackZip(const std::string& archivePath, const std::string& directory, const ZipErrorHandler& onError,
              const CorruptHeaderQuestion& continueWithoutCentralDirectory)
{
    Reader reader = NewReader(false);
    bool recovering = false;
    if (archive_read_open_filename(reader.get(), archivePath.c_str(), BlockSize) != ARCHIVE_OK) {
        if (!StartsWithLocalHeader(archivePath)) {
            onError(FromArchive(reader.get(), archivePath, Tr("backup", "cannot open the archive")));
            return 0;
        }
        if (!continueWithoutCentralDirectory || !continueWithoutCentralDirectory())
            return 0;
        reader = NewReader(true);
        recovering = true;
        if (archive_read_open_filename(reader.get(), archivePath.c_str(), BlockSize) != ARCHIVE_OK) {
            onError(FromArchive(reader.get(), archivePath, Tr("backup", "cannot open the archive")));
            return 0;
        }
    }

    // Entries are written at the target joined with their checked names. The
    // target is taken without links, so that the writer's refusal to write
    // through a link applies to what lies below it only.
    std::error_code ec;
    const fs::path target = fs::canonical(PathOf(directory), ec);
    if (ec || !fs::is_directory(target, ec)) {
        onError(FromSystem(directory, Tr("backup", "cannot enter the target directory"), ec ? ec.value() : ENOTDIR));
        return 0;
    }
    Writer writer(archive_write_disk_new());
    // Absolute paths are refused by the name check before the join, not here:
    // every joined path is absolute.
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_SAFE_WRITES |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    const int written = Unpacker(reader.get(), writer.get(), target, recovering, onError).Run();
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        onError(FromArchive(writer.get(), archivePath, Tr("backup", "cannot finish the restore")));
    return written;
}

} // namespace quornel
