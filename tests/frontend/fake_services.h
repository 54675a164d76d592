// Scripted stand-ins for the desktop's dialogs: messages are recorded,
// questions, input boxes and file dialogs answer from queues.
#pragma once

#include <QStringList>
#include <deque>

#include "ui/services.h"

// Lets a test drive dialogs without a window: what the program shows is appended to lists, and
// what it asks is answered from the front of a queue. A test fills the queues before the call that
// asks. An unscripted question gets Cancel, an input box its default text, and a file dialog an
// empty path.
struct FakeServices : korva::ui::Services {
  QStringList errors, warnings, plains, opened;
  std::deque<korva::ui::Answer> answers;
  std::deque<QString> inputs;                             // an entry equal to kCancel cancels the box
  std::deque<QString> openPaths, savePaths, exportPaths;  // empty: cancelled
  QStringList inputTitles, saveFilters, saveSuffixes;
  bool documentOpens = true;
  static inline const QString kCancel = "\x1b<cancel>";

  QStringList all() const { return errors + warnings + plains; }
  // Forgets the shown messages; queued answers, recorded titles and opened paths stay.
  void clear() {
    errors.clear();
    warnings.clear();
    plains.clear();
  }
  void ErrorMessage(const QString& t) override { errors << t; }
  void WarningMessage(const QString& t) override { warnings << t; }
  void PlainMessage(const QString& t) override { plains << t; }
  korva::ui::Answer YesNoCancel(const QString& t) override {
    // Questions share the list with plain messages, so tests find their text there.
    plains << t;
    if (answers.empty()) return korva::ui::Answer::Cancel;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  QString InputBox(const QString& title, const QString&, const QString& def) override {
    inputTitles << title;
    if (inputs.empty()) return def;
    QString v = inputs.front();
    inputs.pop_front();
    // A cancelled box gives back its default, the same result as an empty queue.
    return v == kCancel ? def : v;
  }
  static QString pop(std::deque<QString>& q) {
    if (q.empty()) return {};
    QString v = q.front();
    q.pop_front();
    return v;
  }
  QString OpenDialog(const QString&) override { return pop(openPaths); }
  QString SaveDialog(const QString& filter, const QString& suffix) override {
    saveFilters << filter;
    saveSuffixes << suffix;
    return pop(savePaths);
  }
  QString ExportDialog(const QString& filter, const QString& suffix) override {
    saveFilters << filter;
    saveSuffixes << suffix;
    return pop(exportPaths);
  }
  bool OpenDocument(const QString& p) override {
    opened << p;
    return documentOpens;
  }
};
