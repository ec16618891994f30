#include "ui/report_box.h"

#include <QLabel>
#include <QMessageBox>

#include "ui/fonts.h"
#include "ui/line_breaks.h"

namespace orvane_ui {

void ShowReportBox(QWidget* owner, const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), DisplayText(text), QMessageBox::Ok, owner);
    // Reports hold "<x>" and runs of spaces: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    const QFont mono = FaceFont(Face::Mono, 9.75);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setFont(mono);
        label->setWordWrap(false);
    } else {
        box.setFont(mono);
    }
    box.exec();
}

}  // namespace orvane_ui
