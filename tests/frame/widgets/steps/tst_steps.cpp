#include "frame/core/base/errors.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"

#include "support/modal.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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
        button.click();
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
        connect(&steps, &frame::Steps::settled, this, [&] { seen << model; });
        connect(&steps, &frame::Steps::finished, this, [&] { ++model; });
        connect(&steps, &frame::Steps::settled, this, [&] { seen << model; });
        steps.run(frame::firstProgramStep, [] {});
        QCOMPARE(seen, (QList<int>{ 1, 1 }));
        QSignalSpy settled(&steps, &frame::Steps::settled);
        testsupport::closeMessageBoxes([&] {
            steps.run(frame::firstProgramStep,
                      [] { throw frame::Error(QStringLiteral("Floating point overflow")); });
        });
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
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1).toString(),
                 QStringLiteral("'x' is not a valid floating point value."));
    }
};

QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
