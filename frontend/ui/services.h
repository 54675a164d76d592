// The services the forms ask of the desktop: message boxes, the question,
// the input box, the file dialogs and opening a document. Tests replace them
// with scripted fakes, so no modal dialog ever blocks a headless test.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace korva::ui {

enum class Answer { Yes, No, Cancel };

class Services {
 public:
  virtual ~Services() = default;
  virtual void ErrorMessage(const QString& text) = 0;
  virtual void WarningMessage(const QString& text) = 0;
  virtual void PlainMessage(const QString& text) = 0;
  virtual Answer YesNoCancel(const QString& text) = 0;
  // The text typed, or the default text when the box is cancelled.
  virtual QString InputBox(const QString& title, const QString& prompt, const QString& defaultText) = 0;
  // The chosen path, or an empty text when the dialog is cancelled. A filter
  // is "name|*.ext|name|*.ext"; the default suffix has no dot.
  virtual QString OpenDialog(const QString& filter) = 0;
  virtual QString SaveDialog(const QString& filter, const QString& defaultSuffix) = 0;
  virtual QString ExportDialog(const QString& filter, const QString& defaultSuffix) = 0;
  // Opens a document or a web address with the desktop's default program;
  // true when the desktop accepted.
  virtual bool OpenDocument(const QString& pathOrUrl) = 0;
};

// The desktop's own dialogs.
class QtServices : public Services {
 public:
  explicit QtServices(QWidget* owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget* owner) { owner_ = owner; }
  void ErrorMessage(const QString& text) override;
  void WarningMessage(const QString& text) override;
  void PlainMessage(const QString& text) override;
  Answer YesNoCancel(const QString& text) override;
  QString InputBox(const QString& title, const QString& prompt, const QString& defaultText) override;
  QString OpenDialog(const QString& filter) override;
  QString SaveDialog(const QString& filter, const QString& defaultSuffix) override;
  QString ExportDialog(const QString& filter, const QString& defaultSuffix) override;
  bool OpenDocument(const QString& pathOrUrl) override;

 private:
  QWidget* owner_;
};

// "name|*.ext|name|*.ext" as a Qt file-dialog filter.
QString qtFilter(const QString& filter);

// Every handler runs through this: an exception that leaves the handler is
// shown as one error message naming the handler and goes no further, so no
// exception ever crosses Qt's event loop.
void setGuardServices(Services* services);
void Guarded(const char* handler, const std::function<void()>& fn);

// The handler's name, kept with its function for the guard.
struct Handler {
  const char* name = "";
  std::function<void()> fn;
  Handler() = default;
  Handler(const char* n, std::function<void()> f) : name(n), fn(std::move(f)) {}
  explicit operator bool() const { return static_cast<bool>(fn); }
  void operator()() const {
    if (fn) Guarded(name, fn);
  }
};

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

}  // namespace korva::ui
