#pragma once

#include "frame/widgets/companion/answersource.h"

#include <QApplication>
#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QAction;
class QDialog;

namespace frame {

class AnswerPanel;
class Steps;

// The application object of every program: sets the application title (task bar, error boxes),
// the font substitutions, Qt's own Russian translations and the decimal mark, which it reads
// again when the system announces a locale change. An exception that still reaches the event
// dispatch is caught and shown instead of ending the program. A program's own entry also gives
// its name: the application name (the class of its windows for the window system, so that each
// program's windows are told apart from the others') and the desktop file name
// ru.matrixworkbench.<program> its desktop entry has; the title stays what is shown.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv, const QString &title, const QString &program = {});
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
};

// Base of every main window (TForm1): the caption, the screen position and outer size, the
// client area whose direct children are all the window's controls, and the menu bar MainMenu1
// with N1 "Выход", N2 "Настройки", N3 "О программе". Enter on a focused push button presses it in
// every window of the program (pressFocusedButtonsWithEnter, buttonkeys.h).
class MainForm : public QMainWindow
{
    Q_OBJECT
public:
    MainForm(const QString &caption, QPoint position, QSize outerSize, const QString &program);

    // The client area: cells, fields, buttons and the panel are its direct children, at the
    // positions the window gives.
    QWidget *client() const { return m_client; }

    // The window's operations as steps: its buttons run their handlers through it.
    Steps &steps() const { return *m_steps; }

    // The answers the program computes for the companion window, or nullptr; owned by the
    // window.
    AnswerSource *answerSource() const { return m_answers.get(); }
    void setAnswerSource(std::unique_ptr<AnswerSource> source) { m_answers = std::move(source); }
    std::unique_ptr<AnswerSource> takeAnswerSource() { return std::move(m_answers); }

    // The dialogs the menu and the save button open; set once they are created.
    void setDialogs(QDialog *saveAnswer, QDialog *settings, QDialog *about);

    void N1Click();
    void N2Click();
    void N3Click();
    void BitBtn1Click();

protected:
    QWidget *m_client;
    Steps *m_steps;
    std::unique_ptr<AnswerSource> m_answers;
    QDialog *m_saveAnswer = nullptr;
    QDialog *m_settings = nullptr;
    QDialog *m_about = nullptr;
};

// Shows a dialog modally; returns when it closes (hidden, not destroyed).
void showModal(QDialog *dialog);

// Shows the main window and runs the event loop; returns the process exit code (0).
int runProgram(MainForm &mainWindow);

} // namespace frame
