/*
 * Tests WritableFolder against a temporary tree. A writable program folder without the marker
 * keeps its own files. One with the marker sends them to $XDG_DATA_HOME/tavrin, which the fixture
 * points into the tree.
 */
#include "platform/system/user_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class UserFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        // The caller's value is saved so TearDown can restore it, or unset the variable when it
        // had none (a null array).
        saved_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (Root() / "data").string().c_str());
        // Made here so that every test starts with an existing, writable program folder.
        fs::create_directories(Root() / "programs");
    }
    void TearDown() override {
        if (saved_.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", saved_);
        }
    }
    fs::path Root() const { return fs::path(temp_.path().toStdString()); }

    QTemporaryDir temp_;
    QByteArray saved_;
};

TEST_F(UserFolderTest, APrivateProgramFolderKeepsItsOwnFiles) {
    EXPECT_EQ(WritableFolder(Root() / "programs"), Root() / "programs");
}

// Root may write anywhere, so only the marker tells an installed folder from a private one.
TEST_F(UserFolderTest, AnInstalledProgramFolderWritesToTheUsersDataFolder) {
    std::ofstream(Root() / "programs" / kInstalledMarkerName) << "installed\n";
    const fs::path folder = WritableFolder(Root() / "programs");
    EXPECT_EQ(folder, Root() / "data" / "tavrin");
    EXPECT_TRUE(fs::is_directory(folder));
}

}  // namespace
