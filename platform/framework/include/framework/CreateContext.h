#pragma once

class CDocument;
class CRuntimeClass;

/// What a new frame or view is to show.
struct CCreateContext {
    const CRuntimeClass* viewClass = nullptr;
    CDocument* document = nullptr;
};
