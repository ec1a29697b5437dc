#pragma once
// A video file named by a table cell; one shared instance per path text. Its file path is fixed in
// the video folder in force when the object is made.
#include <map>
#include <memory>
#include <string>

#include "core/Reflected.h"

struct JsonStruct;

class VideoPath {
public:
    REFLECTED(VideoPath);
    VideoPath() = default;
    explicit VideoPath(std::string relativePath);
    virtual ~VideoPath() = default;

    std::string RelativePath;
    // The video folder, "/" and RelativePath; empty when the path would leave the folder.
    std::string FilePath;

    const std::string& URL() const { return FilePath; }

    static std::shared_ptr<VideoPath> __Create(const JsonStruct& info);
    static std::map<std::string, std::shared_ptr<VideoPath>, std::less<>>& VideoPathDict();
};
