#pragma once

#include "TestEnvironment.h"
#include "UrlRecorder.h"
#include "WarningFilter.h"

#include "QMWidgets/App.h"

#include <QtTest>

// Runs one Qt Test object inside the one real application object, in a fresh
// home with its own Resources/, with browsers and mail programs caught and
// connect warnings failing the test.
#define ARPELIO_TEST_MAIN(TestObject)                                                   \
    int main(int argc, char** argv)                                                     \
    {                                                                                   \
        ArpelioTest::TestEnvironment environment;                                       \
        QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite")); \
        ArpelioTest::prepareApplication();                                              \
        ArpelioTest::WarningFilter::install();                                          \
        ArpelioTest::UrlRecorder catchAll;                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                        \
        TestObject test;                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                      \
        return QTest::qExec(&test, argc, argv);                                         \
    }
