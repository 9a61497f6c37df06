// A list that holds at most MaxCount elements, dropping the oldest; the scene history is one.
#pragma once

#include <stdexcept>
#include <vector>

template <class T>
class CircularQuene : public std::vector<T> {
public:
    explicit CircularQuene(int maxCount) : count(maxCount) {}

    int MaxCount() const { return count; }
    void SetMaxCount(int value) { count = value; }

    void Add(T element) {
        this->push_back(std::move(element));
        if (static_cast<int>(this->size()) > count) this->erase(this->begin());
    }
    // The newest element, removed.
    T Pop() {
        if (this->empty()) throw std::out_of_range("CircularQuene.Pop on an empty queue");
        T last = std::move(this->back());
        this->pop_back();
        return last;
    }

private:
    int count;
};
