#include "NotesLernReportDialog.h"

#include "NotesLernBar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace REDerur {

NotesLernReportDialog::NotesLernReportDialog(const QMap<QString, QPair<int, int>>& results, QWidget* parent)
    : QDialog(parent)
{
    setMinimumWidth(300);

    QPushButton* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("PushButton"));
    ok->setFixedHeight(32);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // One grid for all keys, so that every column, the bars' above all, has
    // one left edge whatever the width of a key's name or counts.
    QGridLayout* rows = new QGridLayout;
    int row = 0;
    for (auto it = results.cbegin(); it != results.cend(); ++it, ++row) {
        QLabel* key = new QLabel(it.key(), this);
        key->setTextFormat(Qt::PlainText);
        NotesLernBar* bar = new NotesLernBar(this);
        bar->setMinimumWidth(175);
        bar->setRight(it.value().first);
        bar->setWrong(it.value().second);
        rows->addWidget(key, row, 0);
        rows->addWidget(bar, row, 1);
        // The panel that opens the report styles these labels as dark tiles:
        // pure red is too dark on them, a light red reads at 4.5:1, as on the
        // panel's own counter.
        rows->addWidget(new QLabel(QStringLiteral("<FONT COLOR='#00FF00'>%1</FONT>").arg(it.value().first), this), row, 2);
        rows->addWidget(new QLabel(QStringLiteral("<FONT COLOR='#FFBEBE'>%1</FONT>").arg(it.value().second), this), row, 3);
    }
    rows->setColumnStretch(1, 1);
    // The style gives no room between a bar and the counts beside it.
    rows->setHorizontalSpacing(6);

    QVBoxLayout* box = new QVBoxLayout(this);
    box->addLayout(rows);
    if (results.isEmpty()) {
        QLabel* empty = new QLabel(tr("<CENTER><H2>No report data is available</H2></CENTER>"), this);
        empty->setObjectName(QStringLiteral("NoReportLabel"));
        // The heading's text otherwise runs to the label's rounded edge.
        empty->setMargin(10);
        box->addWidget(empty);
    }
    box->addWidget(ok);
}

} // namespace REDerur
