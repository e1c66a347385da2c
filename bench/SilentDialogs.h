#pragma once

#include "common/Dialogs.h"

#include <optional>
#include <string>

namespace quornel::bench {

// A user who answers OK and cancels every dialog, for measurements that must
// not stop to ask anything.
class SilentDialogs final : public Dialogs {
public:
    DialogAnswer ShowMessageBox(const std::string&, const std::string&, unsigned) override { return DialogAnswer::Ok; }
    void Beep(unsigned) override {}
    std::optional<std::string> InputText(const std::string&, const std::string&, const std::string&, int) override { return {}; }
    std::optional<std::string> OpenFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> SaveFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override { return {}; }
};

} // namespace quornel::bench
