#pragma once

#include <QPixmap>
#include <QString>

namespace QMMultiMedia {

// What a player shows beside a media file: its path and a cover picture, the
// first picture in the file's folder (by name, ignoring case) that loads, or
// the built-in default picture.
class ID3Info
{
public:
    explicit ID3Info(const QString& path);
    ID3Info(const ID3Info& other);
    virtual ~ID3Info();

    ID3Info& operator=(const ID3Info& other);

    QString path() const;
    QPixmap cover() const;

    static QString defaultCoverPath();

private:
    QString m_path;
    QPixmap m_cover;
};

} // namespace QMMultiMedia
