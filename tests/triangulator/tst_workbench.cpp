#include "workbench.h"
class TestWorkbench : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestWorkbench)
#include "tst_workbench.moc"
