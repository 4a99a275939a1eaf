#pragma once

#include <QMainWindow>

namespace QMWidgets {

class CssDoc;

// A window that loads, edits and saves a style sheet, applies it to the whole
// application or clears it, and puts class and object names into the tool
// tips of named widgets. It deletes itself when closed.
class CssEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit CssEditor(QWidget* parent = nullptr);

    CssDoc* document() const;

public slots:
    void slotApply();
    void slotAbout();
    void slotReset();
    void slotChangeWindowTitle(const QString& title);
    void slotApplyToolTipsInfo();

private:
    CssDoc* m_doc = nullptr;
};

} // namespace QMWidgets
