#pragma once

#include <QListWidgetItem>

namespace QMWidgets {

// A list item that also carries the path of the file it shows. Copies and
// clones do not carry the path.
class ListWidgetItem : public QListWidgetItem
{
public:
    explicit ListWidgetItem(QListWidget* view = nullptr, int type = Type);
    explicit ListWidgetItem(const QString& text, QListWidget* view = nullptr, int type = Type);
    ListWidgetItem(const QIcon& icon, const QString& text, QListWidget* view = nullptr, int type = Type);
    ListWidgetItem(const QListWidgetItem& other);
    ListWidgetItem(const ListWidgetItem& other);
    ~ListWidgetItem() override;

    void setFilePath(const QString& path);
    QString filePath() const;

private:
    QString m_filePath;
};

} // namespace QMWidgets
