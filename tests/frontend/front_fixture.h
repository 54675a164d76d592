// Starting the main window for a test: a temporary program folder that is
// also its work folder, scripted services and a fixed window size.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/principale.h"
#include "fake_services.h"

// A file's bytes (empty when it cannot be read), and a file written whole.
inline QByteArray fileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct FrontFixture {
  QTemporaryDir dir;
  FakeServices fake;
  std::unique_ptr<korva::app::TPrincipaleFiche> w;

  explicit FrontFixture(int width = 1200, int height = 800) {
    korva::ui::setGuardServices(&fake);
    // The program folder is the work folder too, so a test sees the work files.
    w = std::make_unique<korva::app::TPrincipaleFiche>(dir.path(), fake, dir.path());
    w->FitToScreen = false;
    w->Terminate = [this] { terminated = true; };
    w->resize(width, height);
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->Activated(), 5000);
  }
  ~FrontFixture() { korva::ui::setGuardServices(nullptr); }
  bool terminated = false;
  QString file(const QString& name) const { return dir.filePath(name); }
  // A folder of the user's, outside the work folder, for studies and exports.
  QTemporaryDir userDir;
  QString userFile(const QString& name) const { return userDir.filePath(name); }
  void touch(const QString& name) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly);
    f.write("x");
  }
};
