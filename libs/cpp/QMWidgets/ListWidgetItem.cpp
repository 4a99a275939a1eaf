#include "ListWidgetItem.h"

namespace QMWidgets {

ListWidgetItem::ListWidgetItem(QListWidget* view, int type)
    : QListWidgetItem(view, type)
{
}

ListWidgetItem::ListWidgetItem(const QString& text, QListWidget* view, int type)
    : QListWidgetItem(text, view, type)
{
}

ListWidgetItem::ListWidgetItem(const QIcon& icon, const QString& text, QListWidget* view, int type)
    : QListWidgetItem(icon, text, view, type)
{
}

ListWidgetItem::ListWidgetItem(const QListWidgetItem& other)
    : QListWidgetItem(other)
{
}

// A copy shows the same, but it is not the file's item: no path.
ListWidgetItem::ListWidgetItem(const ListWidgetItem& other)
    : QListWidgetItem(other)
{
}

ListWidgetItem::~ListWidgetItem() = default;

void ListWidgetItem::setFilePath(const QString& path)
{
    m_filePath = path;
}

QString ListWidgetItem::filePath() const
{
    return m_filePath;
}

} // namespace QMWidgets
