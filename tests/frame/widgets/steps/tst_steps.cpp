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
