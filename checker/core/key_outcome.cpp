/*
 * Records what the key ladder does in a KeyReport. NoteAttempt is called for each attempt: it
 * appends the attempt and overwrites the report's paths and source, so after the walk they
 * describe the last attempt. NoteKeyOutcome then sets the fate from how the ladder ended.
 */
#include "key_outcome.h"

#include "unzip_results.h"

void NoteAttempt(const Attempt& attempt, int result, const std::string& archiveRead, KeyReport* report) {
  report->attempts.push_back({attempt.archivePath, attempt.memberPath, attempt.destinationFolder, result, archiveRead});
  report->archivePath = attempt.archivePath;
  report->memberPath = attempt.memberPath;
  // When both flags are set, the fallback folder takes precedence over the alternative archive.
  report->source = attempt.fallbackFolder       ? FileSource::kFallbackFolder
                   : attempt.alternativeArchive ? FileSource::kAlternativeArchive
                                                : FileSource::kLanguageCopy;
}

void NoteKeyOutcome(const char* key, const KeyOutcome& outcome, KeyReport* report) {
  report->key = key;
  // outcome.destination is dereferenced for every ending, including cancelled and skipped keys, so
  // it must not be null.
  report->keyword = outcome.destination->keyword;
  report->result = outcome.lastResult;
  switch (outcome.end) {
    case KeyEnd::kCancelled:
      report->fate = KeyFate::kDiskPrompt;
      break;
    case KeyEnd::kSkipped:
      report->fate = KeyFate::kSkipped;
      report->skip = outcome.skip;
      break;
    case KeyEnd::kAnswered:
      // Only kExtracted counts as installed and kMemberNotInArchive as not found. Every other
      // answer of the library is a refusal.
      report->fate = outcome.lastResult == kExtracted            ? KeyFate::kInstalled
                     : outcome.lastResult == kMemberNotInArchive ? KeyFate::kNotFound
                                                                 : KeyFate::kRefused;
      break;
  }
}
