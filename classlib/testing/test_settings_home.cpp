// Every test binary that links this file keeps its settings (the programs'
// profile, the Save As dialog's last folder) in a temporary folder, so that
// the tests never read or write the user's own settings.
#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TemporarySettingsHome : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toLocal8Bit());
    }

private:
    QTemporaryDir m_home;
};

const auto *const kRegistered = ::testing::AddGlobalTestEnvironment(new TemporarySettingsHome);

}  // namespace
