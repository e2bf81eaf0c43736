// What the Start button does: one collection job for each ticked item, in list order.
#pragma once

#include <filesystem>
#include <string>

#include "collect/http_reply.h"
#include "collect/job_screen.h"

class Dispatcher {
public:
    // `folder` holds the settings and receives the files. The program passes HttpGet (http_request.h) as `get`.
    Dispatcher(JobScreen& screen, std::filesystem::path folder, HttpGetter get);

    // Returns when the last job has ended. Does nothing while a run is in progress.
    void RunSelectedJobs();
    bool Running() const { return running_; }

private:
    int CountCheckedItems() const;

    JobScreen& screen_;
    std::filesystem::path folder_;
    HttpGetter get_;
    std::string exchangePrefix_;
    bool running_ = false;
};
