#pragma once

#include <memory>

namespace tk {

// A window's one instance: created at its first reference, and its load step run there
// and then, before the statement that made the reference goes on.
template <class Form>
class Instance {
public:
    Form& operator*() { return get(); }
    Form* operator->() { return &get(); }
    bool isCreated() const { return form_ != nullptr; }

    Form& get()
    {
        if (!form_) {
            form_ = std::make_unique<Form>();
            form_->Form_Load();
        }
        return *form_;
    }

private:
    std::unique_ptr<Form> form_;
};

} // namespace tk
