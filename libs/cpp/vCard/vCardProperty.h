#pragma once

#include "vCardParam.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class vCardProperty;
using vCardPropertyList = QList<vCardProperty>;

// One line of a contact card: a name, its parameters and one or more values.
class vCardProperty
{
public:
    vCardProperty();
    // The value text is split on ";" into the values, empty pieces kept.
    vCardProperty(const QString& name, const QString& value, const vCardParamList& params = vCardParamList());
    vCardProperty(const QString& name, const QStringList& values, const vCardParamList& params = vCardParamList());
    // The parameters as the parameter part of a line, e.g. "TYPE=HOME,WORK".
    vCardProperty(const QString& name, const QString& value, const QString& params);
    vCardProperty(const QString& name, const QStringList& values, const QString& params);

    QString name() const;
    QStringList values() const;
    vCardParamList params() const;
    // The values joined with ";".
    QString value() const;

    bool isValid() const;

    // Name and values; the parameters are not compared.
    bool operator==(const vCardProperty& other) const;
    bool operator!=(const vCardProperty& other) const;

    // The line without its line end; empty for an unknown version.
    QByteArray toByteArray(int version = vCardParam::Version21) const;
    // The properties of the lines of text; framing and version lines and
    // lines without a colon give none.
    static vCardPropertyList fromByteArray(const QByteArray& data);

    static vCardProperty birthdayProperty(const QDate& birthday, const vCardParamList& params = vCardParamList());
    // Written in UTC.
    static vCardProperty birthdayProperty(const QDateTime& birthday, const vCardParamList& params = vCardParamList());
    static vCardProperty organizationProperty(const QString& organization, const QStringList& units = QStringList(),
                                              const vCardParamList& params = vCardParamList());
    static vCardProperty nameProperty(const QString& givenName, const QString& familyName,
                                      const QString& additionalNames = QString(), const QString& prefixes = QString(),
                                      const QString& suffixes = QString(), const vCardParamList& params = vCardParamList());
    static vCardProperty addressProperty(const QString& street, const QString& locality, const QString& region,
                                         const QString& postalCode, const QString& country,
                                         const QString& postOfficeBox = QString(), const QString& extendedAddress = QString(),
                                         const vCardParamList& params = vCardParamList());
    static vCardProperty geoProperty(double latitude, double longitude, const vCardParamList& params = vCardParamList());

private:
    QString m_name;
    QStringList m_values;
    vCardParamList m_params;
};
