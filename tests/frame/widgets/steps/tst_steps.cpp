/*
 * Tests how program steps and guarded handlers start, end and fail, and what their listeners see.
 * A step emits aboutToRun, runs its handler, then emits finished and after it settled, so that
 * models can update on finished and views can read them on settled. An error is shown in a message
 * box, and a failed step also passes its text on with both closing signals. HandlerEvents is one
 * shared instance that counts nested handlers, so its depth must be back at 0 after each test.
 * Failing code runs inside closeMessageBoxes, which deals with the boxes it opens.
 */
#include "frame/core/base/errors.h"
#include "frame/widgets/panel/answerpanel.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"

#include "support/modal.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

namespace {

enum class Throws { SystemError, StandardException, Anything };

// Throws what the row names, with the message "listener failed" where it has one.
[[noreturn]] void raise(Throws what)
{
    switch (what) {
    case Throws::SystemError:
        throw frame::Error(QStringLiteral("listener failed"));
    case Throws::StandardException:
        throw std::runtime_error("listener failed");
    case Throws::Anything:
        throw 1;
    }
    // Reached only for a value outside the enumerators. Returning from a [[noreturn]] function is
    // undefined behaviour, so this path has to throw too.
    throw 1;
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Throws)

class TestSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStepIsAnnouncedBeforeAndAfterItsHandler()
    {
        frame::Steps steps;
        QStringList events;
        connect(&steps, &frame::Steps::aboutToRun, this,
                [&](frame::StepId step) { events << QStringLiteral("before %1").arg(step); });
        connect(&steps, &frame::Steps::finished, this,
                [&](frame::StepId step, const QString &error) {
                    events << QStringLiteral("after %1 [%2]").arg(step).arg(error);
                });
        QPushButton button;
        steps.connectButton(&button, frame::firstProgramStep, [&] {
            events << QStringLiteral("handler");
            QVERIFY(steps.running());
            // A step inside a step is part of it.
            steps.run(frame::firstProgramStep + 1,
                      [&] { events << QStringLiteral("inner handler"); });
        });
        // click() calls the connected handler directly, so the whole sequence is in the list when
        // it returns.
        button.click();
        // The inner step has no before or after entry of its own; the empty brackets are the empty
        // error text of a step that succeeded.
        QCOMPARE(events,
                 (QStringList{ QStringLiteral("before %1").arg(frame::firstProgramStep),
                               QStringLiteral("handler"), QStringLiteral("inner handler"),
                               QStringLiteral("after %1 []").arg(frame::firstProgramStep) }));
        QVERIFY(!steps.running());
    }

    // Every model hears of a step's end before any view, whatever order they were connected in:
    // a view connected first still reads the model after it has taken the step.
    void modelsTakeAStepBeforeViewsReadThem()
    {
        frame::Steps steps;
        int model = 0;
        QList<int> seen;
        // This view is connected before the model. On finished instead of settled it would read 0,
        // because Qt calls slots in the order of connection.
        connect(&steps, &frame::Steps::settled, this, [&] { seen << model; });
        connect(&steps, &frame::Steps::finished, this, [&] { ++model; });
        connect(&steps, &frame::Steps::settled, this, [&] { seen << model; });
        steps.run(frame::firstProgramStep, [] {});
        QCOMPARE(seen, (QList<int>{ 1, 1 }));
        // Created after the first run, so it counts only the failing step.
        QSignalSpy settled(&steps, &frame::Steps::settled);
        testsupport::closeMessageBoxes([&] {
            steps.run(frame::firstProgramStep,
                      [] { throw frame::Error(QStringLiteral("Floating point overflow")); });
        });
        // A step that fails is settled too: the model goes from 1 to 2 and both views read 2.
        QCOMPARE(seen, (QList<int>{ 1, 1, 2, 2 }));
        QCOMPARE(settled.size(), 1);
        QCOMPARE(settled.at(0).at(1).toString(), QStringLiteral("Floating point overflow."));
    }

    void aStepEndedByAnErrorCarriesItsMessage()
    {
        frame::Steps steps;
        QSignalSpy finished(&steps, &frame::Steps::finished);
        const auto boxes = testsupport::closeMessageBoxes([&] {
            steps.run(frame::firstProgramStep, [] {
                // A nested guarded run that fails does not end the step.
                frame::runGuarded([] { throw frame::Error(QStringLiteral("nested")); });
                throw frame::Error(QStringLiteral("'x' is not a valid floating point value"));
            });
        });
        // One box for the nested error and one for the step's own; finished fires once, with the
        // text of the second alone.
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1).toString(),
                 QStringLiteral("'x' is not a valid floating point value."));
    }

    void listenerOfAHandlersEndThatThrows_data()
    {
        QTest::addColumn<Throws>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("the system's error") << Throws::SystemError << "listener failed.";
        QTest::newRow("a standard exception") << Throws::StandardException << "listener failed.";
        QTest::newRow("anything else") << Throws::Anything << "Unknown error.";
    }

    // The listener's error ends the handler it listened to; no handler is counted as running
    // afterwards, so deferred panel writes of the next handler show when it ends.
    void listenerOfAHandlersEndThatThrows()
    {
        QFETCH(Throws, what);
        QFETCH(QString, message);
        frame::HandlerEvents &events = frame::HandlerEvents::instance();
        frame::AnswerPanel panel;
        bool armed = true;
        {
            // The events object outlives this test, so the connection is tied to a local object:
            // leaving the block disconnects the listener before the second handler runs.
            QObject listening;
            connect(&events, &frame::HandlerEvents::settle, &listening, [&] {
                // Throws on the first settle only: exchange clears the flag before raise is
                // called, so a later settle passes quietly.
                if (std::exchange(armed, false)) {
                    raise(what);
                }
            });
            const auto boxes = testsupport::closeMessageBoxes(
                [&] { frame::runGuarded([&] { panel.append(QStringLiteral("first")); }); });
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.at(0).text, message);
        }
        // A count left at 1 here would make the next handler look nested, and it would see depth
        // 2.
        QCOMPARE(events.depth(), 0);
        QCOMPARE(panel.toPlainText(), QStringLiteral("first"));
        // A start value that differs from the expected 1, so the check below fails if the lambda
        // never ran.
        int depthInside = -1;
        frame::runGuarded([&] {
            depthInside = events.depth();
            panel.addLine();
            panel.append(QStringLiteral("second"));
        });
        QCOMPARE(depthInside, 1);
        QCOMPARE(events.depth(), 0);
        QCOMPARE(panel.toPlainText(), QStringLiteral("first\nsecond"));
    }

    // A listener of the failure that throws takes nothing from the handler's own message.
    void listenerOfAFailureThatThrows()
    {
        QObject listening;
        connect(&frame::HandlerEvents::instance(), &frame::HandlerEvents::failed, &listening,
                [](const QString &) { raise(Throws::SystemError); });
        const auto boxes = testsupport::closeMessageBoxes([] {
            frame::runGuarded([] { throw frame::Error(QStringLiteral("Invalid filename")); });
        });
        // The listener's own "listener failed" gets no box; only the handler's message is shown.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("Invalid filename."));
        QCOMPARE(frame::HandlerEvents::instance().depth(), 0);
    }

    void listenerOfAStepThatThrows_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::newRow("at the step's start") << true;
        QTest::newRow("at the step's end") << false;
    }

    // The listener's error is shown and ends only the listener: the handler runs, the step ends,
    // and every later step is announced as before.
    void listenerOfAStepThatThrows()
    {
        QFETCH(bool, atStart);
        constexpr frame::StepId first = frame::firstProgramStep;
        constexpr frame::StepId second = frame::firstProgramStep + 1;
        frame::Steps steps;
        QStringList events;
        bool armed = true;
        connect(&steps, &frame::Steps::aboutToRun, this, [&](frame::StepId step) {
            events << QStringLiteral("before %1").arg(step);
            // In the other row atStart is false, so && stops there and the flag stays set for the
            // finished listener.
            if (atStart && std::exchange(armed, false)) {
                raise(Throws::SystemError);
            }
        });
        connect(&steps, &frame::Steps::finished, this, [&](frame::StepId step, const QString &) {
            events << QStringLiteral("after %1").arg(step);
            if (!atStart && std::exchange(armed, false)) {
                raise(Throws::SystemError);
            }
        });
        const auto boxes = testsupport::closeMessageBoxes(
            [&] { steps.run(second, [&] { events << QStringLiteral("handler"); }); });
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("listener failed."));
        QVERIFY(!steps.running());
        QCOMPARE(frame::HandlerEvents::instance().depth(), 0);
        // The flag is cleared by now, so neither listener throws and no message box needs closing.
        // The other step id tells these entries apart from those of the first run.
        steps.run(first, [&] { events << QStringLiteral("handler"); });
        // Each listener adds its entry before it throws, so the same list holds for both rows.
        QCOMPARE(events,
                 (QStringList{ QStringLiteral("before %1").arg(second), QStringLiteral("handler"),
                               QStringLiteral("after %1").arg(second),
                               QStringLiteral("before %1").arg(first), QStringLiteral("handler"),
                               QStringLiteral("after %1").arg(first) }));
    }
};

QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
