#include "localiser_fixture.h"

#include <cstring>
#include <utility>

#include "built_files.h"
#include "proc_address.h"

std::string MeravintDllPath() { return WinePathOf(MERAVINT_DLL); }
std::string DoubleDllPath() { return WinePathOf(DUNZIP_DOUBLE_DLL); }
std::string DoubleWithoutEntryDllPath() { return WinePathOf(DUNZIP_WITHOUT_ENTRY_DLL); }

std::int32_t Call::Int32At(int offset) const {
  std::int32_t value;
  std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

std::int16_t Call::Int16At(int offset) const {
  std::int16_t value;
  std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

void LocaliserTest::SetUp() {
  meravint_ = LoadLibraryA(MeravintDllPath().c_str());
  ASSERT_NE(meravint_, nullptr) << "cannot load " << MeravintDllPath();
  startLocaliser_ = ProcAddress<StartLocaliserFn>(meravint_, "StartLocaliser");
  ASSERT_NE(startLocaliser_, nullptr);
  scriptFolder_ = root_.Join("SRC");
  archiveFolder_ = root_.Join("ARC");
  installationFolder_ = root_.Join("DEST");
  CreateFolders(scriptFolder_);
  CreateFolders(archiveFolder_);
  CreateFolders(installationFolder_);
}

void LocaliserTest::TearDown() {
  if (double_ != nullptr) FreeLibrary(double_);
  if (meravint_ != nullptr) FreeLibrary(meravint_);
}

void LocaliserTest::InstallDouble() {
  const std::string target = scriptFolder_ + "\\DUNZIP32.DLL";
  ASSERT_TRUE(CopyFileA(DoubleDllPath().c_str(), target.c_str(), FALSE)) << "cannot copy the double";
  double_ = LoadLibraryA(target.c_str());
  ASSERT_NE(double_, nullptr);
  reset_ = ProcAddress<DoubleResetFn>(double_, "DoubleReset");
  script_ = ProcAddress<DoubleScriptFn>(double_, "DoubleScript");
  callCount_ = ProcAddress<DoubleCallCountFn>(double_, "DoubleCallCount");
  getCall_ = ProcAddress<DoubleGetCallFn>(double_, "DoubleGetCall");
  answerWith_ = ProcAddress<DoubleAnswerWithFn>(double_, "DoubleAnswerWith");
  ASSERT_TRUE(reset_ && script_ && callCount_ && getCall_ && answerWith_) << "the double lacks its control functions";
}

void LocaliserTest::InstallDoubleWithoutEntry() {
  const std::string target = scriptFolder_ + "\\DUNZIP32.DLL";
  ASSERT_TRUE(CopyFileA(DoubleWithoutEntryDllPath().c_str(), target.c_str(), FALSE));
}

void LocaliserTest::WriteScript(const std::string& text) { WriteTextFile(scriptFolder_ + "\\MERAVINT.INI", text); }

std::string LocaliserTest::Arguments(const std::string& section) const {
  return section + "," + scriptFolder_ + "," + archiveFolder_ + "," + installationFolder_;
}

int LocaliserTest::Run(const std::string& argumentString) { return startLocaliser_(argumentString.c_str()); }

std::string LocaliserTest::Expand(std::string text) const {
  const std::pair<const char*, std::string> placeholders[] = {
      {"$A", archiveFolder_}, {"$I", installationFolder_}, {"$S", SystemFolder()}, {"$W", WindowsFolder()}};
  for (const auto& [placeholder, folder] : placeholders) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
      text.replace(at, 2, folder);
      at += folder.size();
    }
  }
  return text;
}

void LocaliserTest::ResetDouble() { reset_(); }

void LocaliserTest::AnswerWith(DoubleAnswerFn answer) { answerWith_(answer); }

void LocaliserTest::Script(int call, int result, int writeOffset, std::int32_t writeValue) {
  script_(call, result, writeOffset, writeValue);
}

std::vector<Call> LocaliserTest::Calls() {
  std::vector<Call> calls;
  if (callCount_ == nullptr) return calls;
  const int count = callCount_();
  EXPECT_LE(count, kMaxRecordedCalls) << "more calls than the double can log";
  static RecordedCall recorded;
  for (int i = 0; i < count && getCall_(i, &recorded); ++i) {
    Call call;
    call.archivePath = recorded.texts[0].isNull ? "<null>" : recorded.texts[0].text;
    call.emptyText = recorded.texts[1].isNull ? "<null>" : recorded.texts[1].text;
    call.memberPath = recorded.texts[2].isNull ? "<null>" : recorded.texts[2].text;
    call.destinationFolder = recorded.texts[3].isNull ? "<null>" : recorded.texts[3].text;
    call.record.assign(recorded.record, recorded.record + kRecordLength);
    calls.push_back(call);
  }
  return calls;
}
