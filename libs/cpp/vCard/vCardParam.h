#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class vCardParam;
using vCardParamList = QList<vCardParam>;

// One parameter of a contact-card line, such as TYPE=HOME or CHARSET=UTF-8.
class vCardParam
{
public:
    enum Group { GroupType = 0, GroupEncoding = 1, GroupCharset = 2, GroupNone = 3 };
    enum Version { Version21 = 0, Version30 = 1 };

    vCardParam();
    vCardParam(const QString& value, int group = GroupNone);

    int group() const;
    QString value() const;
    bool isValid() const;

    bool operator==(const vCardParam& other) const;
    bool operator!=(const vCardParam& other) const;

    // The parameter as written in a line of the given version, upper case,
    // a value with a ";" or ":" in quotes; empty for an unknown version.
    QByteArray toByteArray(int version = Version21) const;
    // The parameter part of a line (between the name and the colon).
    static QByteArray toByteArray(const vCardParamList& params, int version = Version21);
    // Quotes that pair up are dropped from the values they quote.
    static vCardParamList fromByteArray(const QByteArray& data);

    // Whether the parameters say the value is written quoted-printable or in
    // Base64 (of any group, as version 2.1 writes them bare). Compared in
    // upper case, as the writer writes them.
    static bool isQuotedPrintable(const vCardParamList& params);
    static bool isBase64(const vCardParamList& params);

private:
    int m_group;
    QString m_value;
};
