/*
 * Reads clip lengths in turn on a worker and keeps them by name under `mutex_`, where `Find` looks
 * them up from any thread.
 */
#include "engine/audio/clip_lengths.h"

#include "engine/audio/ogg_reader.h"

ClipLengths::~ClipLengths() {
    // The job checks this between clips, so destroying the worker needn't wait for the whole list.
    stopping_ = true;
}

void ClipLengths::ReadAhead(std::vector<Job> jobs) {
    worker_.Post([this, jobs = std::move(jobs)] {
        for (const Job& job : jobs) {
            if (stopping_) return;
            if (Find(job.name)) continue;
            // The file is read before the lock is taken, so a slow disk doesn't hold up `Find`.
            const float seconds = Read(job.name, job.file);
            const std::scoped_lock lock(mutex_);
            seconds_.try_emplace(job.name, seconds);
        }
    });
}

std::optional<float> ClipLengths::Find(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    const auto found = seconds_.find(name);
    if (found == seconds_.end()) return {};
    return found->second;
}

float ClipLengths::Read(const std::string& name, const std::filesystem::path& file) {
    if (const auto peeked = OggReader::PeekFileSeconds(file)) return *peeked;
    return OggReader(name, file).Seconds();
}
