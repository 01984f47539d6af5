// Every test program on the kit keeps its settings (the programs' profile,
// the Save As dialog's last folder) in a temporary folder, so that the
// tests never read or write the user's own settings.
#include "afx_testing.h"

#include <QByteArray>
#include <QTemporaryDir>

namespace afx_testing {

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

}  // namespace

::testing::Environment *temporarySettingsHome() { return new TemporarySettingsHome; }

}  // namespace afx_testing
