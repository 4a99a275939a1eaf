// The FTP client's test form, after a refresh, with a password typed.

#include "Scene.h"

#include "QMRequest/FtpGuiClient.h"

#include <QLineEdit>

namespace {

QList<ArpelioTest::Scene> ftpScenes()
{
    return {
        {QStringLiteral("ftp_test_form"), [] {
             // Created without a parent and handed to the caller in the Shot.
             auto* form = new QMRequest::FtpGuiClient;
             form->resize(620, 360);
             form->slotRefresh();
             const QList<QLineEdit*> fields = form->findChildren<QLineEdit*>();
             for (QLineEdit* field : fields) {
                 // Only password-mode fields are filled, so the picture shows masked input.
                 if (field->echoMode() == QLineEdit::Password)
                     field->setText(QStringLiteral("typed"));
             }
             // The dialog stays null through the member's default.
             return ArpelioTest::Shot{form, nullptr};
         }},
    };
}

} // namespace

// Registers the group under the name "ftp" during static initialisation.
SCREENSHOT_SCENES(ftp, ftpScenes);
