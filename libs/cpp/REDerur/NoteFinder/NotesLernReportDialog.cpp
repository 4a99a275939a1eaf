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

    QVBoxLayout* rows = new QVBoxLayout;
    int row = 0;
    for (auto it = results.cbegin(); it != results.cend(); ++it, ++row) {
        QGridLayout* grid = new QGridLayout;
        QLabel* key = new QLabel(it.key(), this);
        key->setTextFormat(Qt::PlainText);
        NotesLernBar* bar = new NotesLernBar(this);
        bar->setMinimumWidth(175);
        bar->setRight(it.value().first);
        bar->setWrong(it.value().second);
        grid->addWidget(key, row, 0);
        grid->addWidget(bar, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("<FONT COLOR='#00FF00'>%1</FONT>").arg(it.value().first), this), row, 2);
        grid->addWidget(new QLabel(QStringLiteral("<FONT COLOR='#FF0000'>%1</FONT>").arg(it.value().second), this), row, 3);
        rows->addLayout(grid);
    }

    QVBoxLayout* box = new QVBoxLayout(this);
    box->addLayout(rows);
    if (results.isEmpty())
        box->addWidget(new QLabel(tr("<CENTER><H2>No report data is available</H2></CENTER>"), this));
    box->addWidget(ok);
}

} // namespace REDerur
