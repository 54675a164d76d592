// Starting the main window for a test: a temporary work folder, scripted
// services and a fixed window size.
#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/principale.h"
#include "fake_services.h"

struct FrontFixture {
  QTemporaryDir dir;
  FakeServices fake;
  std::unique_ptr<korva::app::TPrincipaleFiche> w;

  explicit FrontFixture(int width = 1200, int height = 800) {
    korva::ui::setGuardServices(&fake);
    w = std::make_unique<korva::app::TPrincipaleFiche>(dir.path(), fake);
    w->FitToScreen = false;
    w->Terminate = [this] { terminated = true; };
    w->resize(width, height);
    w->show();
    QTRY_VERIFY_WITH_TIMEOUT(w->Activated(), 5000);
  }
  ~FrontFixture() { korva::ui::setGuardServices(nullptr); }
  bool terminated = false;
  QString file(const QString& name) const { return dir.filePath(name); }
  void touch(const QString& name) const {
    QFile f(file(name));
    f.open(QIODevice::WriteOnly);
    f.write("x");
  }
};
