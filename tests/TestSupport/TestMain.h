#pragma once

#include "ModalWatchdog.h"
#include "TestEnvironment.h"
#include "UrlRecorder.h"
#include "WarningFilter.h"

#include "QMWidgets/App.h"

#include <QtTest>

// Runs one Qt Test object inside the one real application object, in a fresh
// home with its own Resources/, with browsers and mail programs caught,
// connect warnings failing the test and no modal dialog left waiting.
#define ARPELIO_TEST_MAIN(TestObject) ARPELIO_TEST_MAIN_WITH_CHILD(TestObject, nullptr)

// The same, for a test that starts this program again as a child with
// ARPELIO_TEST_CHILD set: the child runs childMain (int(), its exit code) in
// the same set-up, in place of the test functions.
#define ARPELIO_TEST_MAIN_WITH_CHILD(TestObject, childMain)                             \
    int main(int argc, char** argv)                                                     \
    {                                                                                   \
        ArpelioTest::TestEnvironment environment;                                       \
        QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite")); \
        ArpelioTest::prepareApplication();                                              \
        ArpelioTest::UrlRecorder catchAll;                                              \
        ArpelioTest::ModalWatchdog watchdog;                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                        \
        int (*child)() = childMain;                                                     \
        if (child && qEnvironmentVariableIsSet("ARPELIO_TEST_CHILD"))                   \
            return child();                                                             \
        TestObject test;                                                                \
        QTEST_SET_MAIN_SOURCE_PATH                                                      \
        /* The test library installs its own message handler when it starts;   */       \
        /* the filter goes on top of it, or it would never see a warning.      */       \
        QTest::qInit(&test, argc, argv);                                                \
        ArpelioTest::WarningFilter::install();                                          \
        const int result = QTest::qRun();                                               \
        QTest::qCleanup();                                                              \
        return result;                                                                  \
    }
