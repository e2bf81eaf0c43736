#include "app/data/file_status.h"

std::string_view ProblemText(FileStatus status) {
    switch (status) {
        case FileStatus::NoExportColumns: return "没有导出列，请先填写导出列！";
        case FileStatus::UnsupportedExtension: return "扩展名须为txt、csv、xls或xlsx！";
        case FileStatus::CannotRead: return "无法读取文件！";
        case FileStatus::CannotWrite: return "无法写入文件，可能只读或被占用！";
        case FileStatus::CannotWriteTemporary: return "无法在程序目录写入临时文件！";
        case FileStatus::TooManyRows: return "行数超出该工作簿格式的上限！";
        case FileStatus::ExcelMissing: return "无法启动Excel，请确认已安装！";
        case FileStatus::ExcelFailed: return "Excel处理文件失败！";
        case FileStatus::Ok: break;
    }
    return {};
}
