#pragma once

#include "ui/MainWindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace quornel::ui::testing {

// Every window test reads and writes a settings file in a folder of its own,
// never beside the test program, so no test sees another's window placement.
class SettingsSandbox final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        dir_ = std::make_unique<QTemporaryDir>();
        MainWindow::SetSettingsDirectory(dir_->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        MainWindow::SetSettingsDirectory(QString());
        dir_.reset();
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace quornel::ui::testing
